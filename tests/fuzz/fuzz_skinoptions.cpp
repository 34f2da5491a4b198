// libFuzzer target: a skin's settings text (OPTIONS.DAT) on arbitrary bytes, through the whole
// loading of a skin and the resolving of its sections. It must give a skin or an error, never
// crash, hang or allocate beyond its caps; a skin it gives holds a finite version in range and
// letters every section in every state.

#include "skin/skin.h"

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

/// Every image a section names: one small picture.
std::optional<QByteArray> tinyImage(const QString &)
{
    static const QByteArray png = [] {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

const QStringList &paintSections()
{
    static const QStringList names{"FORM",     "PANEL",    "TABSHEET", "PAGECONTROL", "GROUPBOX", "LABEL", "EDIT",
                                   "COMBOBOX", "CHECKBOX", "BUTTON",   "TOOLBUTTON",  "MENU",     "OTHER"};
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::shared_ptr<const skin::Skin> skin = skin::Skin::load(bytes, tinyImage, &error);
    if (!skin)
        return 0;
    if (!std::isfinite(skin->version()) || skin->version() <= 0 || skin->version() >= 1000)
        __builtin_trap();
    // Every section resolves, in every state, to something a painter can letter with.
    for (const QString &name : paintSections())
        for (skin::State state : {skin::State::Normal, skin::State::Hot, skin::State::Pressed, skin::State::Disabled})
            if (!skin->section(name).look(state).text.isValid())
                __builtin_trap();
    return 0;
}
