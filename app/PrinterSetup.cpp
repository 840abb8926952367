#include "app/Form1.h"

void Form1::Printer_set_Click()
{
}
