// Umbrella header: everything a host uses from NvCoreUnitsUI and NvCoreUnits.
#pragma once

#include "NvCoreUnits.h"
