/*
 * Shows a read-only text beside the pointer and keeps it within the screen. The label grows to the
 * size of its text, besidePointer picks the window's place from that size, and the scroll area
 * takes over when the place is shorter than the text. The window takes no input of its own, so
 * wheel turns must reach it through scrollText.
 */
#include "ui/CellInspectorWindow.h"

#include "core/view/WindowPlacement.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace terravik {

namespace {

constexpr int PointerGap = 18;
constexpr int WheelNotch = 120;
constexpr int LinesPerNotch = 3;

PixelRect pixelRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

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
    InspectorText = new QLabel;
    InspectorText->setObjectName("InspectorText");
    InspectorText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    InspectorText->setTextFormat(Qt::PlainText);
    InspectorText->setContentsMargins(6, 4, 6, 4);
    InspectorScroll = new QScrollArea(this);
    InspectorScroll->setObjectName("InspectorScroll");
    InspectorScroll->setFrameShape(QFrame::NoFrame);
    InspectorScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InspectorScroll->setWidget(InspectorText);
    InspectorScroll->viewport()->setAutoFillBackground(false);
    // setWidget switches the label's own background on, so this has to come after it for the
    // frame's pale yellow to show through.
    InspectorText->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(frameWidth(), frameWidth(), frameWidth(), frameWidth());
    layout->addWidget(InspectorScroll);
}

void TCellInspector::showAt(const QString& text, QPoint pointer) {
    // The same text shown again keeps its scroll position; only a new one is measured and starts
    // at the top.
    if (text != InspectorText->text()) {
        InspectorText->setText(text);
        InspectorText->adjustSize();
        InspectorScroll->verticalScrollBar()->setValue(0);
    }
    const int frame = 2 * frameWidth();
    QSize whole = InspectorText->size() + QSize(frame, frame);
    QScreen* screen = QGuiApplication::screenAt(pointer);
    // screenAt gives null for a point that lies on no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    PixelRect area = pixelRect(screen->availableGeometry());
    PixelRect place =
        besidePointer(pointer.x(), pointer.y(), whole.width(), whole.height(), area, PointerGap);
    if (place.height < whole.height()) {
        // Cut to the screen: the text scrolls, and its bar takes a column beside it.
        int bar = InspectorScroll->verticalScrollBar()->sizeHint().width();
        place = besidePointer(pointer.x(), pointer.y(), whole.width() + bar, whole.height(), area,
                              PointerGap);
    }
    setGeometry(place.left, place.top, place.width, place.height);
    show();
}

QString TCellInspector::text() const {
    return InspectorText->text();
}

void TCellInspector::scrollText(int wheelAngle) {
    QScrollBar* bar = InspectorScroll->verticalScrollBar();
    int line = InspectorText->fontMetrics().lineSpacing();
    bar->setValue(bar->value() - wheelAngle * LinesPerNotch * line / WheelNotch);
}

} // namespace terravik
