// Umbrella header: everything a host uses from NvCoreUnitsUI and NvCoreUnits.
#pragma once

#include "NvCoreUnits.h"
#include "NvLocaleUtil.h"
#include "NvStringUtil.h"
#include "NvUnitsManager.h"
#include "NvUnitsFormatter.h"
