#pragma once
// The character columns of a drawing surface, as PrintColumn places text at them.
namespace forms {

class Container;
class TextStyle;

// Where column n begins on a surface owned by `owner` and written in `style`'s font: columns as
// wide as the font's average character, column 1 at the left of the owner's scale; in the owner's
// units. A table measures the room of its columns by it.
double ColumnX(const Container& owner, const TextStyle& style, int n);

} // namespace forms
