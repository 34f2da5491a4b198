#include "forms/accessiblenames.h"

#include <cstdlib>
#include <optional>

namespace forms {
namespace {

int rightOf(const QRect &rect)
{
    return rect.left() + rect.width();
}

int bottomOf(const QRect &rect)
{
    return rect.top() + rect.height();
}

bool overlapsColumns(const QRect &a, const QRect &b)
{
    return a.left() < rightOf(b) && b.left() < rightOf(a);
}

/// How far @p label stands above @p input, when it stands over the input's columns close enough.
std::optional<int> gapAbove(const QRect &label, const QRect &input)
{
    const int gap = input.top() - bottomOf(label);
    // Stored label heights often reach a pixel or two into the input below them.
    if (gap < -2 || gap > kCaptionGapAbove || !overlapsColumns(label, input))
        return std::nullopt;
    return gap;
}

/// How far @p label stands left of @p input, when it stands on the input's row close enough.
std::optional<int> gapLeft(const QRect &label, const QRect &input)
{
    const int gap = input.left() - rightOf(label);
    const int middle = label.top() + label.height() / 2;
    if (gap < -2 || gap > kCaptionGapLeft || middle < input.top() || middle >= bottomOf(input))
        return std::nullopt;
    return gap;
}

/// The label that stands by @p input: the nearest one above it, else the nearest one left of it.
const LayoutLabel *captionBy(const std::vector<LayoutLabel> &labels, const LayoutInput &input)
{
    for (auto gapOf : {gapAbove, gapLeft}) {
        const LayoutLabel *nearest = nullptr;
        int nearestGap = 0;
        for (const LayoutLabel &label : labels) {
            if ((label.focusLink >= 0 && !label.linkHidden) || label.container != input.container || label.caption.isEmpty())
                continue;
            const std::optional<int> gap = gapOf(label.rect, input.rect);
            if (gap && (!nearest || *gap < nearestGap)) {
                nearest = &label;
                nearestGap = *gap;
            }
        }
        if (nearest)
            return nearest;
    }
    return nullptr;
}

bool touchSideBySide(const LayoutInput &a, const LayoutInput &b)
{
    return a.container == b.container && a.rect.top() == b.rect.top() && a.rect.height() == b.rect.height()
           && (std::abs(rightOf(a.rect) - b.rect.left()) <= 1 || std::abs(rightOf(b.rect) - a.rect.left()) <= 1);
}

} // namespace

QStringList namesByLayout(const std::vector<LayoutLabel> &labels, const std::vector<LayoutInput> &inputs)
{
    QStringList names(qsizetype(inputs.size()));
    for (const LayoutLabel &label : labels)
        if (label.focusLink >= 0 && label.focusLink < qsizetype(inputs.size()) && names[label.focusLink].isEmpty())
            names[label.focusLink] = label.caption;
    for (size_t i = 0; i < inputs.size(); ++i)
        if (names[qsizetype(i)].isEmpty())
            if (const LayoutLabel *label = captionBy(labels, inputs[i]))
                names[qsizetype(i)] = label->caption;

    // A caption over a run of touching inputs names the whole run; repeat until the run is covered.
    for (bool spread = true; spread;) {
        spread = false;
        for (size_t i = 0; i < inputs.size(); ++i) {
            if (!names[qsizetype(i)].isEmpty())
                continue;
            for (size_t j = 0; j < inputs.size(); ++j) {
                if (j != i && !names[qsizetype(j)].isEmpty() && touchSideBySide(inputs[i], inputs[j])) {
                    names[qsizetype(i)] = names[qsizetype(j)];
                    spread = true;
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < inputs.size(); ++i)
        if (names[qsizetype(i)].isEmpty())
            names[qsizetype(i)] = inputs[i].ownName;
    return names;
}

QString readableCaption(const QString &caption, bool accelerators)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (accelerators && caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                text += caption[++i];
            continue;
        }
        text += caption[i];
    }
    return text.simplified();
}

QString readableIdentifier(const QString &identifier)
{
    QString words;
    for (qsizetype i = 0; i < identifier.size(); ++i) {
        const QChar c = identifier[i];
        if (c == u'_') {
            words += u' ';
            continue;
        }
        if (i > 0 && ((c.isUpper() && identifier[i - 1].isLower()) || (c.isDigit() && identifier[i - 1].isLetter())))
            words += u' ';
        words += c;
    }
    words = words.simplified().toLower();
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}

} // namespace forms
