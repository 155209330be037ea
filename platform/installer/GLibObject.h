#pragma once

#include <glib-object.h>

#include <memory>

namespace vantrel {

// Owns one GObject reference (libmsi, libgcab and GIO objects alike).
struct GObjectUnref {
  void operator()(gpointer object) const {
    if (object) g_object_unref(object);
  }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Owns one GError.
struct GErrorFree {
  void operator()(GError* error) const {
    if (error) g_error_free(error);
  }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

}  // namespace vantrel
