#include "common/Environment.h"

Environment& environment()
{
    static Environment current;
    return current;
}
