#pragma once

namespace panekit {
struct AlertViewModel {};
}
