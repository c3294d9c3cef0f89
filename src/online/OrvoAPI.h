#pragma once

namespace OrvoNetwork {

// The three parts of one backend request, each made fresh with it: the
// operation (route and method), the input (the body) and an output of the
// answer's type. The output handed to the caller is a new one made when the
// answer arrives.
template <typename TOperation, typename TInput, typename TOutput>
struct OrvoAPI {
  TOperation operation;
  TInput input;
  TOutput output;
};

}  // namespace OrvoNetwork
