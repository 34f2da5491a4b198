#pragma once
// One page of a page control. Its tab may be hidden (TabVisible = false), which makes the page
// unreachable. A tab sheet outside any page control is never shown. A page not shown at start may
// have its content built when it is first shown.

#include "forms/builder.h"
#include "forms/control.h"
#include "forms/skinsections.h"

#include <QWidget>

namespace forms {

class TabSheet : public QWidget, public Control, public LateContent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool TabVisible READ tabVisible WRITE setTabVisible)

public:
    explicit TabSheet(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    bool tabVisible() const { return m_tabVisible; }
    void setTabVisible(bool visible) { m_tabVisible = visible; }

    bool isTabSheet() const override { return true; }
    QString defaultSkinSection() const override { return section::TabSheet; }
    QSize storedClientSize() const override;
    bool contentCanWait(const Node &holder, const Node &self) const override;

private:
    QString m_caption;
    bool m_tabVisible = true;
};

} // namespace forms
