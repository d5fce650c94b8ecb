#pragma once
// The window if it is there: T's current instance, or nullptr when there is none (nothing is
// created, unlike form<T>()), for a window that acts on another only while that one exists.
#include "forms/form.h"

namespace forms {

template <class T> T* find() {
    return static_cast<T*>(detail::currentForm(typeid(T)));
}

} // namespace forms
