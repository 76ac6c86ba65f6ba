#pragma once

#include <QApplication>

namespace platform {

// Qt started as the program's entry point starts it, for tests and
// benchmarks that make their windows themselves instead of through
// InitInstance.
class TestApplication {
public:
    TestApplication(int& argc, char** argv);

private:
    QApplication m_application;
};

} // namespace platform
