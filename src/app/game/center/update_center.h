// The resource updater's centre. Updating is switched off in this build, so the centre exists (the start-up order
// names it) but never checks or downloads anything.
#pragma once

class UpdateCenter {
public:
    UpdateCenter() = default;
    UpdateCenter(const UpdateCenter&) = delete;
    UpdateCenter& operator=(const UpdateCenter&) = delete;
};

inline UpdateCenter* g_updaterCenter = nullptr;
