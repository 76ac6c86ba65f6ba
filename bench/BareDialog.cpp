#include "bench/BareDialog.h"

#include <QComboBox>
#include <QDate>
#include <QFont>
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
constexpr int kPanelPoints = 10;
constexpr int kTextMargin = 4;
// A year of 365 labels, in the viewer's form: January 01.
constexpr int kYear = 2026;

QRect FromDialogUnits(int nX, int nY, int nWidth, int nHeight)
{
    return QRect(nX * kCharWidth / 4, nY * kCharHeight / 8, nWidth * kCharWidth / 4, nHeight * kCharHeight / 8);
}

QPushButton* AddButton(QDialog* pDialog, const char* pszCaption, const QRect& rc)
{
    auto* pButton = new QPushButton(QString::fromLatin1(pszCaption), pDialog);
    pButton->setGeometry(rc);
    return pButton;
}

}

class BareDialog::Panel final : public QWidget {
public:
    Panel(QWidget* pParent, const QRect& rc)
        : QWidget(pParent)
    {
        setGeometry(rc);
        setEnabled(false);
    }

    void SetText(const QString& strText, const QFont& font, int nFlags)
    {
        m_strText = strText;
        m_font = font;
        m_nFlags = nFlags;
        update();
    }

protected:
    void paintEvent(QPaintEvent* pEvent) override
    {
        QPainter painter(this);
        if (m_strText.isEmpty()) {
            painter.fillRect(pEvent->rect(), palette().window());
            return;
        }
        painter.fillRect(rect(), Qt::white);
        painter.setFont(m_font);
        painter.drawText(rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin), m_nFlags, m_strText);
    }

private:
    QString m_strText;
    QFont m_font;
    int m_nFlags = 0;
};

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
        pDays->addItem(
            QStringLiteral("%1 %2").arg(locale.monthName(day.month())).arg(day.day(), 2, 10, QLatin1Char('0')));

    m_pComment = new Panel(this, FromDialogUnits(14, 76, 289, 156));
    AddButton(this, "Today", FromDialogUnits(319, 100, 50, 14));
    m_pScripture = new Panel(this, FromDialogUnits(12, 14, 291, 54));
    new Panel(this, FromDialogUnits(23, 240, 302, 6));
}

QWidget* BareDialog::ScripturePanel() const
{
    return m_pScripture;
}

QWidget* BareDialog::CommentPanel() const
{
    return m_pComment;
}

void BareDialog::SetPanelTexts(const QString& strScripture, const QString& strComment)
{
    QFont font(QStringLiteral("Arial"), kPanelPoints);
    m_pComment->SetText(strComment, font, Qt::TextWordWrap);
    font.setBold(true);
    m_pScripture->SetText(strScripture, font, Qt::TextWordWrap | Qt::AlignHCenter);
}
