#pragma once

namespace panekit {
struct AlertViewModel {};
} // namespace panekit
