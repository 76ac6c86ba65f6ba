/*
 * Builds a fixed-size dialog whose controls sit at rectangles given in dialog units and turned
 * into pixels by the font's measured base units. The constructor gives each control the dialog as
 * parent, so Qt deletes them with it. The panels and the credit line begin without content;
 * SetPanelTexts stores their texts and fonts and asks for repaints, and the drawing itself happens
 * later in the paintEvent overrides, once events are processed. The buttons are connected to
 * nothing here.
 */
#include "bench/BareDialog.h"

#include "platform/detail/DialogUnits.h"
#include "ui/CCreditStrip.h"

#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The dialog's font as the window layer makes it for the template: 8 points
// of the sans face that stands in for MS Sans Serif, at 96 dots per inch.
constexpr int kDialogPoints = 8;
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kPanelPoints = 10;
constexpr int kCreditPoints = 8;
constexpr int kTextMargin = 4;
// A year of 365 labels, in the viewer's form: January 01.
constexpr int kYear = 2026;
constexpr std::array<const char*, 12> kMonthNames { "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };

QFont DialogFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // 8 * 96 / 72 is 10.67, so the whole number MulDiv returns decides the size. Setting pixels,
    // not points, keeps the font, and the layout measured from it, independent of the screen's
    // resolution.
    font.setPixelSize(platform::detail::MulDiv(kDialogPoints, kDotsPerInch, kPointsPerInch));
    return font;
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
        // A disabled widget takes no mouse or keyboard input, and palette() gives it the disabled
        // colours.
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
        // An empty string counts as no text, even when SetText passed it: the exposed area alone
        // is filled, in the window colour.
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

// The credit line in its three runs, the title in italics, drawn with Qt
// once the dialog draws its texts.
class BareDialog::CreditLine final : public QWidget {
public:
    CreditLine(QWidget* pParent, const QRect& rc)
        : QWidget(pParent)
    {
        setGeometry(rc);
        setEnabled(false);
    }

    // Not QWidget::show(): this leaves the widget's visibility alone and sets the flag without
    // which paintEvent draws nothing.
    void Show()
    {
        m_bShown = true;
        // Grown to the line's height, as the viewer's strip is.
        resize(width(), std::max(height(), QFontMetrics(CreditFont(false)).height()));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_bShown)
            return;
        QPainter painter(this);
        int nX = 0;
        for (const auto& [pszRun, bItalic] : { std::pair { CCreditStrip::kFrom, false },
                 std::pair { CCreditStrip::kTitle, true }, std::pair { CCreditStrip::kPublisher, false } }) {
            const QFont font = CreditFont(bItalic);
            const QFontMetrics metrics(font);
            const QString strRun = QString::fromLatin1(pszRun);
            painter.setFont(font);
            // drawText at a point takes the baseline, so the ascent puts the top of the run at the
            // widget's upper edge.
            painter.drawText(QPoint(nX, metrics.ascent()), strRun);
            // Each run starts where the one before ended, measured in that run's own upright or
            // italic font.
            nX += metrics.horizontalAdvance(strRun);
        }
    }

private:
    static QFont CreditFont(bool bItalic)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(platform::detail::MulDiv(kCreditPoints, kDotsPerInch, kPointsPerInch));
        font.setItalic(bItalic);
        return font;
    }

    bool m_bShown = false;
};

BareDialog::BareDialog()
{
    const QFont font = DialogFont();
    setFont(font);
    // Dialog units from the font, as the window layer takes them.
    const platform::detail::DialogBaseUnits units = platform::detail::MeasureDialogBaseUnits(font);
    const auto at = [&units](int nX, int nY, int nWidth, int nHeight) {
        return platform::detail::MapDialogUnits(units, nX, nY, nWidth, nHeight);
    };
    setWindowTitle(QStringLiteral("Quorvel"));
    setFixedSize(at(0, 0, 377, 250).size());

    AddButton(this, "Exit", at(319, 214, 50, 14))->setDefault(true);
    AddButton(this, "Next Day", at(319, 164, 50, 14));
    AddButton(this, "Previous Day", at(319, 133, 50, 14));
    (new QGroupBox(this))->setGeometry(at(7, 6, 303, 232));

    m_pDays = new QComboBox(this);
    m_pDays->setGeometry(at(314, 11, 59, 14));
    FillDateSelector();

    // Created after the group box, so it is stacked above the frame that encloses it: 14 + 289 =
    // 303 stays within 7 + 303 = 310.
    m_pComment = new Panel(this, at(14, 76, 289, 156));
    AddButton(this, "Today", at(319, 100, 50, 14));
    m_pScripture = new Panel(this, at(12, 14, 291, 54));
    m_pCredit = new CreditLine(this, at(23, 240, 302, 6));
}

// Panel is only declared in the header, so the conversion to QWidget has to be compiled here,
// where its base class is known.
QWidget* BareDialog::ScripturePanel() const
{
    return m_pScripture;
}

QWidget* BareDialog::CommentPanel() const
{
    return m_pComment;
}

void BareDialog::FillDateSelector()
{
    // Without this a second call would append another year to the list.
    m_pDays->clear();
    // Ends when addDays steps from December 31 to January 1 of the next year.
    for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(1)) {
        // For July 2 the index is 7 - 1 = 6 and the day is padded to "02", giving "July 02".
        m_pDays->addItem(QLatin1String(kMonthNames[static_cast<std::size_t>(day.month() - 1)]) + QLatin1Char(' ')
            + QString::number(day.day()).rightJustified(2, QLatin1Char('0')));
    }
}

void BareDialog::SetPanelTexts(const QString& strScripture, const QString& strComment)
{
    QFont font(QStringLiteral("Arial"), kPanelPoints);
    m_pComment->SetText(strComment, font, Qt::TextWordWrap);
    // The comment panel already holds its own copy of the regular font, so turning bold on here
    // affects the scripture alone; moved above the first SetText, it would make both bold.
    font.setBold(true);
    m_pScripture->SetText(strScripture, font, Qt::TextWordWrap | Qt::AlignHCenter);
    m_pCredit->Show();
}
