#pragma once

// The game's records over a test's data folder, read as a launch reads them.

#include <daokit/Store.h>
#include <records/DatabaseHelper.h>
#include <records/Records.h>

#include <QString>

#include <gtest/gtest.h>

#include <memory>

// The records of the data folder's store (the live ones when they are open); a test fails when
// they cannot be read.
inline std::shared_ptr<vesperholm::Records> openRecords(const QString& dataFolder) {
    auto store = vesperholm::daokit::Store::forConfiguration(
        vesperholm::DatabaseHelper::configuration(dataFolder));
    auto opened = vesperholm::Records::open(store).result();
    EXPECT_TRUE(opened.ok()) << (opened ? std::string() : opened.error().message());
    return opened ? opened.value() : nullptr;
}
