// Export macro of the Qt Widgets module (NvCoreUnitsWidgets). Everything not
// marked is hidden.
#pragma once

#include "NvUnitsExport.h"

#if defined(NVCOREUNITSWIDGETS_STATIC)
#  define NVCOREUNITSWIDGETS_EXPORT
#elif defined(NVCOREUNITSWIDGETS_BUILDING)
#  define NVCOREUNITSWIDGETS_EXPORT NV_DECL_EXPORT
#else
#  define NVCOREUNITSWIDGETS_EXPORT NV_DECL_IMPORT
#endif
