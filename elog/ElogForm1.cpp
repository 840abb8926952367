#include "app/Form1.h"

bool Form1::ElogWriteRecord(const Record&)
{
    return true;
}

void Form1::ElogFinish()
{
}
