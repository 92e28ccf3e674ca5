#include "backend/OrvGm.h"

namespace Orvanta {

// TODO: the modules' accessors, and RemoteSettings() as Global<OrvGmRemoteSettings>().
void OrvGm::CreateModules() {}

} // namespace Orvanta
