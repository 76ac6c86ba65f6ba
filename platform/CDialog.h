#pragma once

#include "platform/CWnd.h"
#include "platform/Types.h"

// What DoDataExchange is given: which way values move.
class CDataExchange {
public:
    explicit CDataExchange(BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate)
    {
    }
    BOOL m_bSaveAndValidate; // TRUE: from the controls into the members
};

// A dialog built from a registered template. DoModal lays it out in the
// units of the template's font, calls OnInitDialog before it is shown,
// centres it over its owner (or on the screen), disables the owner, and
// runs until EndDialog.
class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // Builds and shows the dialog without a loop of its own; EndDialog then
    // only hides it. For tools and tests that drive the dialog themselves.
    BOOL Create();
    BOOL DestroyWindow();
    void EndDialog(int nResult);

    // FALSE: the handler placed the focus; TRUE: the first tab stop gets it.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    virtual void DoDataExchange(CDataExchange* /*pDX*/) { }
    // Commands the dialog does not map go on to the application.
    BOOL OnCmdMsg(UINT nID, UINT nCode) override;

    DECLARE_MESSAGE_MAP()

private:
    BOOL BuildWindow(CWnd* pOwner);
    CWnd* FindOwner() const;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    INT_PTR m_nResult = -1;
    bool m_bEnded = false;
};
