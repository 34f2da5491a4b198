#pragma once
// The application style while a skin is active: Fusion underneath, with every skin-capable control
// painted from its section and state. The style decides which element and state it is drawing and
// hands the painting to small helpers (skinpainter.h); anything it does not skin goes to Fusion.

#include <QProxyStyle>

namespace skin {

struct SectionStyle;
enum class State;

class SkinStyle : public QProxyStyle {
    Q_OBJECT
public:
    SkinStyle();

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    bool drawButtonPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawInputPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget, bool fill) const;
    bool drawCheckIndicator(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawArrow(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawGroupFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawPageFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawTabBarBase(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawTab(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawButtonLabel(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    bool drawComboBox(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const;
};

} // namespace skin
