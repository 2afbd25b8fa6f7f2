#pragma once

#include <QDialog>

class QLabel;
class QUrl;

namespace terravik {

// The project's page, as the package and the metainfo give it.
inline constexpr char MakerSiteAddress[] = "https://terravik.org/";
// Where the user guide is read when this program has none installed beside it.
inline constexpr char OnlineGuideAddress[] = "https://terravik.org/docs/user-guide.html";

// The user guide installed with the program (share/doc/terravik beside its bin folder), or the
// project's copy on its site.
QUrl userGuideAddress();

// The About box. Its links open through the desktop's own opener, never through a shell: the
// first the project's page, the second, for every question, the user guide.
class TAboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr; // the web site
    QLabel* Label3 = nullptr; // the user guide

    void Label2Click();
    void Label3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace terravik
