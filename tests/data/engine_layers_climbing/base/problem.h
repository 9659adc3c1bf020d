// A base header that reaches up into run/: the folder order must refuse it.
#pragma once

#include "run/driver.h"
