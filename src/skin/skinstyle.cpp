/*
 * Restyles widgets the skin engine assigns a section to, on top of a Fusion base style. polish
 * gives each such widget a palette built from its section, first saving its pre-skin palette in a
 * dynamic property that unpolish restores. The drawPrimitive, drawControl and drawComplexControl
 * overrides route chosen elements to private draw helpers; a helper returns false when the widget
 * has no section style, and the element then falls through to the base style. Result tones, font
 * glyphs and combo geometry follow the engine's current options and skin.
 */
#include "skin/skinstyle.h"

#include "forms/control.h"
#include "forms/styleicons.h"
#include "skin/metrics.h"
#include "skin/skin.h"
#include "skin/skinengine.h"
#include "skin/skinpainter.h"
#include "skin/skinpalette.h"
#include "skin/tones.h"
#include "skin/widgetsection.h"

#include <qdrawutil.h>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace skin {
namespace {

// Dynamic property holding the palette a widget had before its first polish, so every later polish
// rebuilds from it and unpolish can put it back.
constexpr char kOriginalPalette[] = "skinOriginalPalette";

// Which state flag stateOf reads as pressed.
enum class Shows { Button, Input, Indicator };

/// The state an option shows. Buttons are pressed while sunk or checked; inputs (always drawn
/// sunken) show their focused look as the pressed one; indicators are pressed only while sunk.
skin::State stateOf(const QStyleOption *option, Shows shows = Shows::Button)
{
    // Priority: Disabled, then Pressed, then Hot, then Normal. For example an enabled, focused
    // line edit under the mouse read with Shows::Input is Pressed, not Hot.
    const QStyle::State state = option->state;
    if (!(state & QStyle::State_Enabled))
        return skin::State::Disabled;
    const bool pressed = shows == Shows::Input ? bool(state & QStyle::State_HasFocus)
                         : shows == Shows::Indicator ? bool(state & QStyle::State_Sunken)
                                                     : bool(state & (QStyle::State_Sunken | QStyle::State_On));
    if (pressed)
        return skin::State::Pressed;
    if (state & QStyle::State_MouseOver)
        return skin::State::Hot;
    return skin::State::Normal;
}

/// The tone a button's result code colours it with: OK and Yes green, Cancel and No red.
std::optional<Tone> resultTone(const QWidget *widget)
{
    const forms::Control *control = forms::Control::of(const_cast<QWidget *>(widget));
    // A widget without a Control counts as code 0 and gets no tone; codes 1 and 6 give green, 2
    // and 7 red.
    switch (control ? control->resultCode() : 0) {
    case 1:
    case 6: return Tone::Green;
    case 2:
    case 7: return Tone::Red;
    default: return std::nullopt;
    }
}

/// A button's look in @p state, with its result code's colouring where the engine asks for it.
StateLook buttonLook(const SectionStyle &section, skin::State state, const QWidget *widget)
{
    StateLook look = section.look(state);
    // Disabled buttons never take a tone, so they keep the section's disabled look.
    const std::optional<Tone> tone = state == skin::State::Disabled ? std::nullopt : resultTone(widget);
    if (!tone)
        return look;
    const EngineOptions &options = Engine::instance().options();
    const bool hot = state == skin::State::Hot || state == skin::State::Pressed;
    if (options.resultBackground) {
        const QColor fill = toneColor(*tone, hot ? ToneRole::FillActive : ToneRole::Fill);
        // A gradient look stays a gradient, from the tone fill lightened to 112% down to the plain
        // tone fill; a flat look gets the tone as its single colour.
        look.fill = look.fill.isGradient() ? Fill{fill.lighter(112), fill} : Fill{fill, {}};
        // The border takes the tone's Text colour in every non-disabled state.
        look.border = toneColor(*tone, ToneRole::Text);
    }
    if (options.resultText)
        look.text = toneColor(*tone, hot ? ToneRole::TextActive : ToneRole::Text);
    if (options.resultGlyph)
        look.glyph = toneColor(*tone, hot ? ToneRole::TextActive : ToneRole::Text);
    return look;
}

QIcon tintedIcon(const QIcon &icon, const QSize &size, const QColor &colour)
{
    QIcon result;
    // Only Normal and Active pixmaps are tinted, and a mode whose pixmap is null is left out; the
    // Disabled pixmap is copied untinted, keeping the base style's disabled rendering.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) {
        const QPixmap pixmap = icon.pixmap(size, mode);
        if (!pixmap.isNull())
            result.addPixmap(QPixmap::fromImage(paint::tinted(pixmap.toImage(), colour)), mode);
    }
    result.addPixmap(icon.pixmap(size, QIcon::Disabled), QIcon::Disabled);
    return result;
}

bool fontGlyphs()
{
    return Engine::instance().options().fontGlyphs;
}

QPalette originalPalette(QWidget *widget)
{
    // The first call stores the current palette; later calls return that copy, so palettes are
    // never built from an already skinned palette.
    const QVariant saved = widget->property(kOriginalPalette);
    if (saved.isValid())
        return saved.value<QPalette>();
    widget->setProperty(kOriginalPalette, QVariant::fromValue(widget->palette()));
    return widget->palette();
}

} // namespace

// QProxyStyle takes ownership of the Fusion style it wraps.
SkinStyle::SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void SkinStyle::polish(QWidget *widget)
{
    // The base polish runs first so the skin's palette is set after it.
    QProxyStyle::polish(widget);
    const Skin *skin = Engine::instance().skin();
    // Without a loaded skin widgets keep the base style's palette.
    if (!skin)
        return;
    const forms::Control *control = forms::Control::of(widget);
    // Only labels owned by a Control are handled here; they return before any section lookup, and
    // a label whose container has no style keeps its palette.
    if (control && qobject_cast<QLabel *>(widget)) {
        // Labels are transparent: they write in the colour of what they stand on.
        QWidget *container = widget->parentWidget();
        if (const SectionStyle *containerStyle = widgetStyle(container))
            widget->setPalette(labelPalette(originalPalette(widget), *containerStyle, containerFill(container)));
        return;
    }
    const QString section = widgetSection(widget);
    // An empty section means the widget is not skinned.
    if (section.isEmpty())
        return;
    const SectionStyle &style = skin->section(section);
    const bool container = isContainerSection(section);
    // The stored colour replaces the section fill only when the control asks for its custom
    // colour.
    const QColor custom = control && control->skinCustomColor() ? control->storedColor() : QColor();
    // A named texture is fetched from the skin; sectionPalette ignores it when a custom colour is
    // set.
    const QImage texture = style.texture.isEmpty() ? QImage() : skin->image(style.texture);
    QPalette palette = sectionPalette(originalPalette(widget), style, container, custom, texture);
    // Only Active and Inactive ButtonText are toned; the Disabled group keeps the section's
    // disabled text.
    if (const std::optional<Tone> tone = resultTone(widget); tone && Engine::instance().options().resultText) {
        // Buttons that draw their own caption take its colour from the palette.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::ButtonText, toneColor(*tone, ToneRole::Text));
    }
    widget->setPalette(palette);
    // Hover tracking lets the option carry State_MouseOver, which stateOf turns into the Hot look;
    // containers are not given it.
    if (!container)
        widget->setAttribute(Qt::WA_Hover);
}

void SkinStyle::unpolish(QWidget *widget)
{
    // Restores the saved palette and clears the property so a later polish captures the palette
    // current at that time.
    const QVariant saved = widget->property(kOriginalPalette);
    if (saved.isValid()) {
        widget->setPalette(saved.value<QPalette>());
        widget->setProperty(kOriginalPalette, QVariant());
    }
    QProxyStyle::unpolish(widget);
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    // Any element not handled, or whose helper returns false, is drawn by the base style.
    bool drawn = false;
    switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_PanelButtonTool: drawn = drawButtonPanel(option, painter, widget); break;
    case PE_PanelLineEdit: drawn = drawInputPanel(option, painter, widget, true); break;
    case PE_FrameLineEdit: drawn = drawInputPanel(option, painter, widget, false); break;
    // Frames of container sections fall to the base style; only widgets whose section is not a
    // container get the input frame.
    case PE_Frame:
        // Multi-line inputs frame their text area with the plain frame.
        drawn = !isContainerSection(widgetSection(widget)) && drawInputPanel(option, painter, widget, false);
        break;
    case PE_IndicatorCheckBox: drawn = drawCheckIndicator(option, painter, widget); break;
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight: drawn = drawArrow(element, option, painter, widget); break;
    case PE_FrameGroupBox: drawn = drawGroupFrame(option, painter, widget); break;
    case PE_FrameTabWidget: drawn = drawPageFrame(option, painter, widget); break;
    case PE_FrameTabBarBase: drawn = drawTabBarBase(option, painter, widget); break;
    default: break;
    }
    if (!drawn)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    bool drawn = false;
    switch (element) {
    case CE_TabBarTabShape: drawn = drawTab(option, painter, widget); break;
    case CE_PushButtonLabel:
    case CE_ToolButtonLabel: drawn = drawButtonLabel(element, option, painter, widget); break;
    default: break;
    }
    if (!drawn)
        QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // Only combo boxes are taken over; drawComboBox still declines when the widget has no style or
    // the option is not a combo option.
    if (control == CC_ComboBox && drawComboBox(option, painter, widget))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                const QWidget *widget) const
{
    // Geometry changes only for combo boxes that have a section style.
    const SectionStyle *style = control == CC_ComboBox ? widgetStyle(widget) : nullptr;
    if (!style)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect rect = option->rect;
    const int border = style->borderWidth;
    // The arrow is kDropButtonWidth wide, ends just inside the right border and spans the inner
    // height: with rect from x 0 to 99 and border 2 it ends at x 97 and starts at 98 minus that
    // width.
    const QRect arrow(rect.right() - border - metrics::kDropButtonWidth + 1, rect.top() + border,
                      metrics::kDropButtonWidth, rect.height() - 2 * border);
    switch (subControl) {
    case SC_ComboBoxArrow: return arrow;
    case SC_ComboBoxEditField:
        // The edit field starts after the border and kInputPadding and ends at arrow.left() minus
        // 2, leaving one pixel free before the arrow.
        return QRect(rect.left() + border + metrics::kInputPadding, rect.top() + border,
                     arrow.left() - rect.left() - border - metrics::kInputPadding - 1, rect.height() - 2 * border);
    default: return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    // Skinned widgets get the engine's check box size and label spacing; others keep the base
    // metrics.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        if (widgetStyle(widget))
            return metrics::kCheckBoxSize;
        break;
    case PM_CheckBoxLabelSpacing:
        if (widgetStyle(widget))
            return metrics::kCheckBoxSpacing;
        break;
    default: break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon SkinStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The engine's own glyphs for a navigator's moves through records.
    static constexpr Glyph kMoves[] = {Glyph::First, Glyph::Prior, Glyph::Next, Glyph::Last};
    // kMoves must list glyphs in the same order as kNavigatorMoveIcons, since a found icon's index
    // selects its glyph; the assert checks only the lengths.
    static_assert(std::size(kMoves) == forms::kNavigatorMoveIcons.size());
    const auto *move = std::find(forms::kNavigatorMoveIcons.begin(), forms::kNavigatorMoveIcons.end(), icon);
    if (move != forms::kNavigatorMoveIcons.end()) {
        // Navigator icons come from font glyphs only when that option is on and the widget is
        // styled; otherwise the base style's icon is returned.
        if (const SectionStyle *style = fontGlyphs() ? widgetStyle(widget) : nullptr)
            return paint::glyphIcon(kMoves[move - forms::kNavigatorMoveIcons.begin()], *style);
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

bool SkinStyle::drawButtonPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QString section = widgetSection(widget);
    if (section.isEmpty())
        return false;
    const SectionStyle &style = Engine::instance().skin()->section(section);
    // A button panel for an input-section widget that has no Control is drawn as a drop button,
    // not as a box.
    if (isInputSection(section) && !forms::Control::of(const_cast<QWidget *>(widget))) {
        // The drop-down button of a date edit belongs to the field: a separator, and a fill only
        // while the mouse is on it.
        const skin::State state = stateOf(option);
        const bool touched = state == skin::State::Hot || state == skin::State::Pressed;
        paint::dropButton(*painter, option->rect, style.look(state), touched);
        return true;
    }
    // Other buttons get a full box whose look may carry the result tone.
    paint::box(*painter, option->rect, buttonLook(style, stateOf(option), widget), style);
    return true;
}

bool SkinStyle::drawInputPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget, bool fill) const
{
    const SectionStyle *style = widgetStyle(widget);
    if (!style)
        return false;
    // Inputs show focus as the Pressed look.
    const StateLook &look = style->look(stateOf(option, Shows::Input));
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // Options that are not frame options count as framed; a frame option with lineWidth 0 gets
    // fill only.
    const bool framed = !frame || frame->lineWidth > 0;
    // Fill with frame draws the whole box; a frameless fill draws only the fill; a frame-only call
    // draws only the border.
    if (fill && framed)
        paint::box(*painter, option->rect, look, *style);
    else if (fill)
        paint::fill(*painter, option->rect, look.fill);
    else
        paint::outline(*painter, option->rect, look.border, style->radius, style->borderWidth);
    // The focus ring is stroked over the border in the same width and radius, only on framed,
    // enabled, focused inputs.
    if (framed && (option->state & State_HasFocus) && (option->state & State_Enabled))
        paint::outline(*painter, option->rect, style->focus, style->radius, style->borderWidth);
    return true;
}

bool SkinStyle::drawCheckIndicator(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const SectionStyle *style = widgetStyle(widget);
    if (!style)
        return false;
    const Qt::CheckState check = (option->state & State_On)        ? Qt::Checked
                                 : (option->state & State_NoChange) ? Qt::PartiallyChecked
                                                                    : Qt::Unchecked;
    paint::checkBox(*painter, option->rect, style->look(stateOf(option, Shows::Indicator)), *style, check);
    return true;
}

bool SkinStyle::drawArrow(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    const SectionStyle *style = fontGlyphs() ? widgetStyle(widget) : nullptr;
    if (!style)
        return false;
    // Left and right arrows use the Prior and Next glyphs.
    const Glyph glyph = element == PE_IndicatorArrowDown   ? Glyph::ArrowDown
                        : element == PE_IndicatorArrowUp   ? Glyph::ArrowUp
                        : element == PE_IndicatorArrowLeft ? Glyph::Prior
                                                           : Glyph::Next;
    // The glyph size is capped at the rect height, so a short rect shrinks it; taller rects get
    // kDropGlyphSize plus 2.
    drawGlyph(*painter, option->rect, glyph, buttonLook(*style, stateOf(option), widget).glyphColour(),
              std::min(option->rect.height(), metrics::kDropGlyphSize + 2));
    return true;
}

bool SkinStyle::drawGroupFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    // Group frames run exactly along the rectangle given: the base style would move the top line down
    // by a caption's height and cut through what the group holds. Groups without a section of their own
    // (radio groups) get the plain etched frame in the colours of what they stand on.
    const SectionStyle *style = widgetStyle(widget);
    if (!style) {
        // A sunken shade rectangle with line width 1 and no mid line, drawn in the option's
        // palette.
        qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
        return true;
    }
    // Group frames show only Normal or Disabled, with a 1-pixel border whatever the section's
    // border width.
    const skin::State state = option->state & State_Enabled ? skin::State::Normal : skin::State::Disabled;
    paint::outline(*painter, option->rect, style->look(state).border, style->radius, 1);
    return true;
}

bool SkinStyle::drawPageFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const SectionStyle *style = widgetStyle(widget);
    if (!style)
        return false;
    // The page's radius is capped at 3, and it fills with the Pressed look while keeping the
    // Normal border.
    SectionStyle square = *style;
    square.radius = std::min(style->radius, 3);
    StateLook look = style->look(skin::State::Pressed);
    look.border = style->look(skin::State::Normal).border;
    paint::box(*painter, option->rect, look, square);
    return true;
}

// Returning true for a styled widget suppresses the base style's strip line; nothing is painted.
bool SkinStyle::drawTabBarBase(const QStyleOption *, QPainter *, const QWidget *widget) const
{
    // The page frame's top edge runs under the tabs and stands for the strip's base line.
    return widgetStyle(widget) != nullptr;
}

bool SkinStyle::drawTab(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const SectionStyle *style = widgetStyle(widget);
    if (!style)
        return false;
    const bool selected = option->state & State_Selected;
    // The selected tab takes the Pressed look; disabled outranks selected and selected outranks
    // hover.
    const skin::State state = !(option->state & State_Enabled)     ? skin::State::Disabled
                              : selected                            ? skin::State::Pressed
                              : (option->state & State_MouseOver) ? skin::State::Hot
                                                                    : skin::State::Normal;
    // Unselected tabs are inset one pixel at each side, lowered by kTabLift and raised 2 at the
    // bottom, so the selected tab stands taller and wider than its neighbours.
    const QRect rect = selected ? option->rect : option->rect.adjusted(1, metrics::kTabLift, -1, -2);
    paint::tab(*painter, rect, style->look(state), *style, selected);
    return true;
}

bool SkinStyle::drawButtonLabel(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    const SectionStyle *style = widgetStyle(widget);
    if (!style)
        return false;
    const skin::State state = stateOf(option);
    const StateLook look = buttonLook(*style, state, widget);
    // Icons are tinted only for toned, enabled buttons when the engine's resultGlyph option is
    // set.
    const bool toned = resultTone(widget) && state != skin::State::Disabled && Engine::instance().options().resultGlyph;
    // The generic lambda takes the option by value, so the caller's palette and icon stay
    // untouched; button and tool button options both carry palette, icon and iconSize.
    auto draw = [&](auto copy) {
        copy.palette.setColor(QPalette::ButtonText, look.text);
        copy.palette.setColor(QPalette::WindowText, look.text);
        if (toned && !copy.icon.isNull())
            copy.icon = tintedIcon(copy.icon, copy.iconSize, look.glyphColour());
        QProxyStyle::drawControl(element, &copy, painter, widget);
    };
    // Any other option type declines, leaving the base style to draw the label unaltered.
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
        draw(*button);
    else if (const auto *tool = qstyleoption_cast<const QStyleOptionToolButton *>(option))
        draw(*tool);
    else
        return false;
    return true;
}

bool SkinStyle::drawComboBox(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const SectionStyle *style = widgetStyle(widget);
    const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (!style || !combo)
        return false;
    const StateLook &look = style->look(stateOf(option, Shows::Input));
    paint::box(*painter, combo->rect, look, *style);
    if (combo->subControls & SC_ComboBoxArrow) {
        const QRect arrow = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
        // The combo's drop button is never filled; only its separator is drawn.
        paint::dropButton(*painter, arrow, look, false);
        if (fontGlyphs()) {
            drawGlyph(*painter, arrow, Glyph::ArrowDown, look.glyphColour(), metrics::kDropGlyphSize);
        } else {
            QStyleOption arrowOption = *option;
            // For the base style's arrow the drop button is inset 3 pixels on every side.
            arrowOption.rect = arrow.adjusted(3, 3, -3, -3);
            QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrowOption, painter, widget);
        }
    }
    // Focus ring as on line edits, drawn last so it lies over the box border.
    if ((combo->state & State_HasFocus) && (combo->state & State_Enabled))
        paint::outline(*painter, combo->rect, style->focus, style->radius, style->borderWidth);
    return true;
}

} // namespace skin
