#include "ui/CellInspectorWindow.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace terravik {

namespace {

constexpr int PointerGap = 18;

} // namespace

TCellInspector::TCellInspector(QWidget* parent)
    // The pointer passes through: a quick move can land on the window before it follows, and
    // the view must still get the move.
    : QFrame(parent, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    InspectorText = new QLabel(this);
    InspectorText->setObjectName("InspectorText");
    InspectorText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    InspectorText->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(InspectorText);
}

void TCellInspector::showAt(const QString& text, QPoint pointer) {
    if (text != InspectorText->text()) {
        InspectorText->setText(text);
        adjustSize();
    }
    QPoint corner = pointer + QPoint(PointerGap, PointerGap);
    // Kept on the screen: near its right or bottom edge the window goes to the other side.
    if (QScreen* screen = QGuiApplication::screenAt(pointer)) {
        QRect area = screen->availableGeometry();
        if (corner.x() + width() > area.right())
            corner.setX(pointer.x() - PointerGap - width());
        if (corner.y() + height() > area.bottom())
            corner.setY(pointer.y() - PointerGap - height());
    }
    move(corner);
    show();
}

QString TCellInspector::text() const {
    return InspectorText->text();
}

} // namespace terravik
