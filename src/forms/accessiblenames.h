#pragma once
// What an input is called for assistive tools, found the way a sighted user reads the window: the
// caption of the label linked to it; else the caption of the label that stands by it (the nearest one
// just above it and over its columns, or just left of it on its row); else what it shows or binds
// itself (a grid's or field's name made readable). Pure: it works on rectangles and texts only.

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace forms {

/// A label as laid out. Rectangles count in the coordinates of their container.
struct LayoutLabel {
    int container = 0;   ///< labels name by position only inputs of the same container
    QRect rect;
    QString caption;     ///< as read aloud (see readableCaption)
    int focusLink = -1;  ///< the input (index) it is linked to; such a label names no other input,
    bool linkHidden = false;  ///< unless that input is hidden: then it names what it stands by too
};

struct LayoutInput {
    int container = 0;
    QRect rect;
    QString ownName;  ///< read when no label names the input; may be empty
};

/// Farthest a label may stand above an input (between its bottom edge and the input's top edge),
/// and left of it, and still be read as its caption.
inline constexpr int kCaptionGapAbove = 6;
inline constexpr int kCaptionGapLeft = 24;

/// One name per input, in input order; empty where nothing names it. An input that no label names
/// and that touches a named input side by side on the same row takes that input's name: a caption
/// over a code and its description names the pair.
QStringList namesByLayout(const std::vector<LayoutLabel> &labels, const std::vector<LayoutInput> &inputs);

/// A caption as read aloud: with @p accelerators the "&" marks are dropped ("&&" reads as "&"); line
/// breaks and runs of spaces read as one space; no space at either end.
QString readableCaption(const QString &caption, bool accelerators = true);

/// A stored field or component name as words: "VL_DUP" reads "Vl dup", "DataVenc" "Data venc".
QString readableIdentifier(const QString &identifier);

} // namespace forms
