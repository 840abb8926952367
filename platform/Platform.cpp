#include "platform/Platform.h"

#include <cassert>

namespace {
Platform* current = nullptr;
}

bool Platform::askYesNo(const QString&, const QString&)
{
    return false;
}

Platform& platform()
{
    assert(current && "setPlatform() was not called");
    return *current;
}

void setPlatform(Platform* p)
{
    current = p;
}
