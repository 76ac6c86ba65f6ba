#pragma once

#include <QDialog>

class QComboBox;
class QWidget;

// The floor of the viewer's window: a plain Qt dialog with the same controls
// in the same places (four buttons, the frame, the date selector holding a
// year of labels, two panels that paint only their background and the
// credit line's place), and nothing else.
class BareDialog : public QDialog {
public:
    BareDialog();

    // The panels draw these texts with Qt's own word wrap, in the viewer's
    // fonts: white panels, the scripture bold and centred; the credit line
    // shows too. Without texts they paint only their background.
    void SetPanelTexts(const QString& strScripture, const QString& strComment);

    QWidget* ScripturePanel() const;
    QWidget* CommentPanel() const;

    // Empties the date selector and lists the year in it again, a label at a
    // time, each made as a plain program makes it: a month's name from a
    // table, a blank and the day in two digits.
    void FillDateSelector();

private:
    class Panel;
    class CreditLine;
    Panel* m_pScripture = nullptr;
    Panel* m_pComment = nullptr;
    CreditLine* m_pCredit = nullptr;
    QComboBox* m_pDays = nullptr;
};
