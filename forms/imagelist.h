#pragma once
// Image list: pictures kept for toolbars and status panels, by index (from 1) and by key.
// It shows nothing itself.
#include "forms/surface.h"
#include <QString>
#include <vector>

namespace forms {

class Container;

class ImageList {
  public:
    explicit ImageList(Container* parent = nullptr) { (void)parent; }

    // Adds a picture at the end; returns its index (from 1).
    int Add(const Picture& picture, const QString& key = {});
    // Loads it by name (see LoadPicture); an unreadable file adds an empty picture, so that the
    // indexes of the later pictures stay.
    int AddFile(const QString& name, const QString& key = {});
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }
    // An empty picture for an index or a key that is not in the list.
    Picture ListImages(int index) const;
    Picture ListImages(const QString& key) const;
    // The index of a key (exact comparison), or 0.
    int indexOf(const QString& key) const;

  private:
    struct Item {
        Picture picture;
        QString key;
    };
    std::vector<Item> items_;
};

} // namespace forms
