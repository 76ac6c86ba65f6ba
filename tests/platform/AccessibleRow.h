#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

namespace test {

// A control as assistive technology should find it: its role and its name.
struct AccessibleRow {
    const char* pszName;
    int nID;
    QAccessible::Role role;
    const char* pszAccessibleName;
};

inline void ExpectAccessible(QWidget* widget, const AccessibleRow& row)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), row.role);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), row.pszAccessibleName);
}

} // namespace test
