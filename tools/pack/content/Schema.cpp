/*
 * Each method returns a changed copy and leaves its own column as it was, so calls can be chained
 * while a schema is written down.
 */
#include "pack/content/Schema.h"

namespace Ombrisel2::Pack {

Column Column::Or(std::string value) const {
    Column column = *this;
    column.fallback = std::move(value);
    return column;
}

Column Column::List(int length) const {
    // An empty cell is an empty list, whatever the type of the column.
    Column column = Or("");
    column.count = length;
    return column;
}

Column Column::Of(std::string kind, std::string namePrefix) const {
    Column column = *this;
    column.refersTo = std::move(kind);
    column.prefix = std::move(namePrefix);
    return column;
}

Column Column::ChosenBy(std::string other) const {
    // Optional picks the fallback by type: "" for a string, otherwise 0.
    Column column = Optional();
    column.chosenBy = std::move(other);
    return column;
}

}  // namespace Ombrisel2::Pack
