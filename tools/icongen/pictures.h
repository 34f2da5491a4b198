#pragma once
// The picture behind each item name of the icon list: how it is drawn on the 24 x 24 grid and the
// size it is stored at.

#include <QString>
#include <functional>

class QPainter;

namespace icongen {

struct Picture {
    QString name;
    int storedSize;                          ///< square size in pixels of the stored image
    std::function<void(QPainter &)> draw;    ///< draws on a 24 x 24 grid
};

/// The picture for an item name; null when none is drawn for it.
const Picture *findPicture(const QString &name);

} // namespace icongen
