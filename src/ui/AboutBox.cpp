/*
 * Builds the fixed-size About box from absolutely placed labels and an icon painted in code. Two
 * labels serve as links: the constructor installs the dialog as their event filter, and a mouse
 * release on one of them reaches its click method, which hands the address to the desktop. The
 * guide's address comes from one function, used both for the text shown and for the click.
 */
#include "ui/AboutBox.h"

#include "core/session/EditorCommandLine.h"
#include "ui/Controls.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace terravik {

namespace {

// Paints the picture at run time, so the box needs no image file. Later shapes cover earlier ones:
// the red square lies on the second green ellipse.
QPixmap programIcon() {
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(QColor(0, 0, 200));
    QPainter painter(&icon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 160, 0));
    painter.drawEllipse(4, 6, 18, 14);
    painter.drawEllipse(14, 14, 14, 12);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(QPolygon({QPoint(10, 16), QPoint(14, 8), QPoint(18, 16)}));
    painter.setBrush(QColor(255, 0, 0));
    painter.drawRect(20, 18, 3, 3);
    return QPixmap::fromImage(icon);
}

} // namespace

QUrl userGuideAddress() {
    // The path starts at the executable's folder, not the working directory: a program in /usr/bin
    // looks for /usr/share/doc/terravik/user-guide.html.
    QFileInfo installed(QCoreApplication::applicationDirPath() +
                        "/../share/doc/terravik/user-guide.html");
    // canonicalFilePath() is empty for a missing file, so existence is tested first; it also
    // resolves the ".." and symbolic links.
    if (installed.isFile())
        return QUrl::fromLocalFile(installed.canonicalFilePath());
    return QUrl(OnlineGuideAddress);
}

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About");
    setFixedSize(328, 207);

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setGeometry(8, 8, 312, 153);

    auto* icon = new QLabel(panel);
    icon->setPixmap(programIcon());
    icon->setGeometry(8, 8, 32, 32);

    QFont title("Times New Roman", 11);
    QFont plain = font();
    label(tr("Имя продукта: Terravik"), panel, QPoint(56, 8), title);
    label(tr("Версия: %1").arg(EditorVersion), panel, QPoint(56, 30), title);
    label(tr("Команда Terravik"), panel, QPoint(8, 56), plain);
    label(tr("Графика: команда Terravik"), panel, QPoint(8, 76), plain);
    label(tr("Программирование: команда Terravik"), panel, QPoint(8, 94), plain);

    QFont link = plain;
    link.setUnderline(true);
    Label2 = label(MakerSiteAddress, panel, QPoint(8, 114), link);
    Label2->setToolTip(tr("Официальный сайт"));
    // The text is fixed into the label here, while Label3Click() looks the address up again at
    // each click.
    const QUrl guide = userGuideAddress();
    Label3 = label(guide.isLocalFile() ? guide.toLocalFile() : guide.toString(), panel,
                   QPoint(8, 132), link);
    Label3->setToolTip(tr("По всем вопросам обращаться сюда..."));
    for (QLabel* linkLabel : {Label2, Label3}) {
        linkLabel->setCursor(Qt::PointingHandCursor);
        linkLabel->setStyleSheet("color: #0000c0");
    }
    // QLabel has no clicked signal, so eventFilter() turns mouse releases into clicks.
    Label2->installEventFilter(this);
    Label3->installEventFilter(this);

    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(131, 172, 65, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label2)
            Label2Click();
        else if (watched == Label3)
            Label3Click();
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::Label2Click() {
    QDesktopServices::openUrl(QUrl(MakerSiteAddress));
}

void TAboutBox::Label3Click() {
    QDesktopServices::openUrl(userGuideAddress());
}

} // namespace terravik
