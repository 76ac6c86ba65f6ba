/*
 * Makes the QApplication, then installs the font substitutions; argc and argv must outlive it.
 */
#include "platform/testing/TestApplication.h"

#include "platform/detail/FontResolver.h"

namespace platform {

TestApplication::TestApplication(int& argc, char** argv)
    : m_application(argc, argv)
{
    detail::InstallFontSubstitutions();
}

} // namespace platform
