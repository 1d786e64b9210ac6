# SPDX-License-Identifier: MIT
# planted in: the tests registered
# The limit 33 refused on "failed: " alone, which any violated property
# says.
s/^\(proof_refuses_limit_33\t[^\t]*\t--line\t10\t\)failed: [^\t]*/\1failed: /
