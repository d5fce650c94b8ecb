/*
 * Keeps pictures with keys in insertion order. Indexes count from 1, and index 0 or an unknown key
 * gives an empty picture.
 */
#include "forms/imagelist.h"
#include "forms/pictures.h"

namespace forms {

int ImageList::Add(const Picture& picture, const QString& key) {
    items_.push_back({picture, key});
    // The new item is last, so its index is the count.
    return Count();
}

int ImageList::AddFile(const QString& name, const QString& key) {
    return Add(LoadPicture(name), key);
}

Picture ImageList::ListImages(int index) const {
    if (index < 1 || index > Count()) return {};
    return items_[static_cast<size_t>(index - 1)].picture;
}

Picture ImageList::ListImages(const QString& key) const {
    return ListImages(indexOf(key));
}

int ImageList::indexOf(const QString& key) const {
    if (key.isEmpty()) return 0;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].key == key) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace forms
