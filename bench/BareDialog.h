#pragma once

#include <QDialog>

class QWidget;

// The floor of the viewer's window: a plain Qt dialog with the same controls
// in the same places (four buttons, the frame, the date selector holding a
// year of labels, and three panels that paint only their background), and
// nothing else.
class BareDialog : public QDialog {
public:
    BareDialog();

    QWidget* ScripturePanel() const { return m_pScripture; }
    QWidget* CommentPanel() const { return m_pComment; }

private:
    QWidget* m_pScripture = nullptr;
    QWidget* m_pComment = nullptr;
};
