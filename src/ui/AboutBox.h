#pragma once

#include <QDialog>

class QLabel;

namespace terravik {

inline constexpr char MakerSiteAddress[] = "https://terravik.example.org/";
inline constexpr char SupportMailAddress[] = "support@terravik.example.org";
inline constexpr char SupportMailSubject[] = "Terravik 1.1";

// The About box. Its links open through the desktop's own opener, never through a shell.
class TAboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr; // the web site
    QLabel* Label3 = nullptr; // the support mail

    void Label2Click();
    void Label3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace terravik
