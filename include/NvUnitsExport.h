// Export macros for the two shared libraries. Everything not marked is hidden.
#pragma once

#if defined(_WIN32)
#  define NV_DECL_EXPORT __declspec(dllexport)
#  define NV_DECL_IMPORT __declspec(dllimport)
#else
#  define NV_DECL_EXPORT __attribute__((visibility("default")))
// Visibility has no import form, so both macros match here.
#  define NV_DECL_IMPORT __attribute__((visibility("default")))
#endif

#if defined(NVCOREUNITSUI_STATIC)
#  define NVCOREUNITSUI_EXPORT
#elif defined(NVCOREUNITSUI_BUILDING)
#  define NVCOREUNITSUI_EXPORT NV_DECL_EXPORT
#else
// The default for hosts, so code using a static build must define NVCOREUNITSUI_STATIC too.
#  define NVCOREUNITSUI_EXPORT NV_DECL_IMPORT
#endif

#if defined(NVCOREUNITS_STATIC)
#  define NVCOREUNITS_EXPORT
#elif defined(NVCOREUNITS_BUILDING)
#  define NVCOREUNITS_EXPORT NV_DECL_EXPORT
#else
// With only NVCOREUNITSUI_BUILDING defined, UI classes are exported while core ones are still
// imported.
#  define NVCOREUNITS_EXPORT NV_DECL_IMPORT
#endif
