// The per-call cost of the save store's scrambling: the MD5 of a key and the
// AES-CBC + Base64 of a typical value.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"

namespace {

void BM_Md5Of32ByteKey(benchmark::State& state) {
  const std::string key = "1_user_owned_plane_dic_00000032";
  for (auto _ : state) benchmark::DoNotOptimize(engine::Md5::Hex(key));
}
BENCHMARK(BM_Md5Of32ByteKey);

void BM_AesCbc64BytesWithBase64(benchmark::State& state) {
  const std::string value(64, 'v');
  const std::string key = "0123456789abcdef0123456789abcdef";
  const std::string iv = "abcdefghijklmnop";
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Base64::Encode(
        engine::Aes::CbcZeroEncrypt(engine::AsBytes(value), engine::AsBytes(key), engine::AsBytes(iv))));
  }
}
BENCHMARK(BM_AesCbc64BytesWithBase64);

}  // namespace
