#include "app/Form1.h"

void Form1::p_p_Click()
{
}

void Form1::psition_set_Click()
{
}
