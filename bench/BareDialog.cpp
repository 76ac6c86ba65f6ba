#include "bench/BareDialog.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QString>

namespace {

// Dialog units to pixels in the dialog font of these machines (7 by 13
// pixels a character): a quarter and an eighth of a character.
constexpr int kCharWidth = 7;
constexpr int kCharHeight = 13;
// A year of 365 labels, in the viewer's form: January 01.
constexpr int kYear = 2026;

QRect FromDialogUnits(int nX, int nY, int nWidth, int nHeight)
{
    return QRect(nX * kCharWidth / 4, nY * kCharHeight / 8, nWidth * kCharWidth / 4, nHeight * kCharHeight / 8);
}

class BarePanel final : public QWidget {
public:
    BarePanel(QWidget* pParent, const QRect& rc)
        : QWidget(pParent)
    {
        setGeometry(rc);
        setEnabled(false);
    }

protected:
    void paintEvent(QPaintEvent* pEvent) override
    {
        QPainter painter(this);
        painter.fillRect(pEvent->rect(), palette().window());
    }
};

QPushButton* AddButton(QDialog* pDialog, const char* pszCaption, const QRect& rc)
{
    auto* pButton = new QPushButton(QString::fromLatin1(pszCaption), pDialog);
    pButton->setGeometry(rc);
    return pButton;
}

}

BareDialog::BareDialog()
{
    setWindowTitle(QStringLiteral("Quorvel"));
    setFixedSize(FromDialogUnits(0, 0, 377, 250).size());

    AddButton(this, "Exit", FromDialogUnits(319, 214, 50, 14))->setDefault(true);
    AddButton(this, "Next Day", FromDialogUnits(319, 164, 50, 14));
    AddButton(this, "Previous Day", FromDialogUnits(319, 133, 50, 14));
    (new QGroupBox(this))->setGeometry(FromDialogUnits(7, 6, 303, 232));

    auto* pDays = new QComboBox(this);
    pDays->setGeometry(FromDialogUnits(314, 11, 59, 14));
    const QLocale locale = QLocale::c();
    for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(1))
        pDays->addItem(QStringLiteral("%1 %2").arg(locale.monthName(day.month())).arg(day.day(), 2, 10, QLatin1Char('0')));

    m_pComment = new BarePanel(this, FromDialogUnits(14, 76, 289, 156));
    AddButton(this, "Today", FromDialogUnits(319, 100, 50, 14));
    m_pScripture = new BarePanel(this, FromDialogUnits(12, 14, 291, 54));
    new BarePanel(this, FromDialogUnits(23, 240, 302, 6));
}
