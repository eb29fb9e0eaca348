/*
 * Registers the InterBase driver with the connectivity factory. Each factory returns a new object
 * owned by the caller. The cursor and dataset factories build the same TZPL_InterBaseDataset and
 * differ only in the forward-only flag, which is true for the cursor.
 */
#include "interbase/uZPLC_InterBase.h"

#include "db/korDBConnectivityFactory.h"
#include "interbase/uZPL_InterBase.h"

namespace kor {

void RegisterInterBaseConnectivity() {
  TZPL_ConnectivityRegistration registration;
  registration.ConnectionType = zctInterBase;
  registration.CreateConnection = [] { return std::make_unique<TZPL_InterBaseConnection>(); };
  registration.CreateTransaction = [] { return std::make_unique<TZPL_InterBaseTransaction>(); };
  registration.CreateStatement = [] { return std::make_unique<TZPL_InterBaseStatement>(); };
  registration.CreateStoredProcedure = [] { return std::make_unique<TZPL_InterBaseStoredProcedure>(); };
  registration.CreateCursor = [] { return std::make_unique<TZPL_InterBaseDataset>(true); };
  registration.CreateDataset = [] { return std::make_unique<TZPL_InterBaseDataset>(false); };
  RegisterConnectivity(registration);
}

}  // namespace kor
