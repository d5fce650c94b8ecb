#include "forms/version.h"
