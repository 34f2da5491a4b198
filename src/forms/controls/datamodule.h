#pragma once
// A non-visual top-level object that owns non-visual components (image lists). It has no window.

#include <QObject>

namespace forms {

class DataModule : public QObject {
    Q_OBJECT
public:
    explicit DataModule(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace forms
