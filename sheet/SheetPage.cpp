#include "app/Form1.h"

void Form1::DrawSheetPage()
{
}

void Form1::test_keisen_Click()
{
}
