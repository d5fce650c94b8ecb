#pragma once
// File list box: the files of a folder that match a pattern ("*.KM4", "*.kor;*.txt"), matched and
// sorted whatever the case of their names, which are shown as they are on disk. Selecting an entry
// by code or by the keyboard runs Click as a mouse click does, and every click on an entry runs
// Click, on the selected one too. Unlike a list box, it scrolls across (a scroll bar at its
// bottom) when a name is wider than the box.
//
// Design defaults: the list box's (forms/listbox.h); Pattern "*.*"; no Path; Click on every
// click, on the entry already selected too.
#include "forms/listbox.h"

namespace forms {

class FileListBox : public ListBox {
  public:
    explicit FileListBox(Container* parent);
    std::function<void()> designRestorer() override;
    // The folder ("\" and case as on the original platform are accepted); reading it lists again.
    QString Path() const { return path_; }
    void setPath(const QString& folder);
    void setPattern(const QString& pattern);
    // The selected file's name ("" when none).
    QString FileName() const { return Text(); }
    // Lists the folder again, keeping the selection when the file is still there.
    void Refresh();

  private:
    QString path_, pattern_ = QStringLiteral("*.*");
};

// The names of the files of `folder` that match `pattern`, in the platform's order.
QStringList listFiles(const QString& folder, const QString& pattern);

} // namespace forms
