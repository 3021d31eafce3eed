# The tests' one bound on a hang, for the script tests (sourced): as support/WaitBound.h gives it
# to the test programs, 60 s times TW_TEST_SLOWNESS when that is a whole number above 1.
#   tw_wait_bound     the bound in seconds
tw_wait_bound() {
  case ${TW_TEST_SLOWNESS:-} in
    [2-9] | [1-9][0-9]) echo $((60 * TW_TEST_SLOWNESS)) ;;
    *) echo 60 ;;
  esac
}
