#include "support/core/source_folder.h"

namespace morvel {

const char* sourceFolder()
{
    return MORVEL_SOURCE_FOLDER;
}

} // namespace morvel
