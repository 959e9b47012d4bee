// Zentrel's entry function.
#include "app/application.h"

int main()
{
    return runApplication();
}
