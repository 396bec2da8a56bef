#include "app/font_configuration_warmup.h"

#include <fontconfig/fontconfig.h>

FontConfigurationWarmup::FontConfigurationWarmup() : m_thread([] { FcInit(); }) {}

FontConfigurationWarmup::~FontConfigurationWarmup()
{
    wait();
}

void FontConfigurationWarmup::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FontConfigurationWarmup::release()
{
    wait();
    FcFini();
}
