#pragma once

namespace vantrel {

// Exit statuses of the installer, with the values the platform's installer gives them, so that
// administrators and scripts read them the same everywhere.
namespace InstallerStatus {
inline constexpr int Success = 0;
inline constexpr int Failure = 1603;         // the installation failed; nothing was changed
inline constexpr int UnknownProduct = 1605;  // no installed product has that code
inline constexpr int PackageNotOpened = 1619;
inline constexpr int PackageInvalid = 1620;
inline constexpr int BadCommandLine = 1639;
inline constexpr int SuccessRestartRequired = 3010;
}  // namespace InstallerStatus

}  // namespace vantrel
